   var $imgs = $('#$ID$').find('img').hide();
   var $waited = $imgs.not('[width]');
   var count_$ID$ = 0;
   var current_$ID$ = 0;
   $waited.each(function(i)
   {
      var $img = $(this);
      $('<img/>').bind('load error', function()
      {
         ++count_$ID$;
         if (count_$ID$ === $waited.length)
         {
            $imgs.show();
            $('#$ID$').montage(
            {
               margin: 0,
               minw: 70,
               minh: 20,
               maxh: 250,
               fillLastRow: false,
               alternateHeight: true,
               alternateHeightRange:
            {
                  min: 100,
                  max: 300
               }
            });
            var arrMontage = [
            { "src" : "broken.jpg", "href" : "", "target" : "", "alt" : "Broken"},
            { "src" : "small.png", "href" : "", "target" : "", "alt" : "Small", "width" : 120, "height" : 80}            ];
            $('#$ID$-loadmore').show().bind('click', function()
            {
               var newimgs = '';
               var start = current_$ID$;
               var end = Math.min(current_$ID$+2, arrMontage.length);
               for (var i = start; i < end; i++)
               {
                  newimgs += arrMontage[i].href ? '<a href="' + arrMontage[i].href + '" target="' + arrMontage[i].target + '">' : '<a>';
                  newimgs += '<img src="' + arrMontage[i].src + '"';
                  if (arrMontage[i].width)
                  {
                     newimgs += ' width="' + arrMontage[i].width + '" height="' + arrMontage[i].height + '" loading="lazy"';
                  }
                  if (arrMontage[i].srcset)
                  {
                     newimgs += ' srcset="' + arrMontage[i].srcset + '" sizes="' + arrMontage[i].sizes + '"';
                  }
                  newimgs += ' alt="' + arrMontage[i].alt + '"/>';
                  newimgs += '</a>';
                  current_$ID$++;
               }
               if (current_$ID$ >= arrMontage.length)
               {
                  $('#$ID$-loadmore').hide();
               }
               var $newimages = $(newimgs);
               $newimages.find('img:not([width])').imagesLoaded( function()
               {
                  $('#$ID$').append($newimages).montage('add', $newimages);
               });
            });
         }
      }).attr('src',$img.attr('src'));
   });
